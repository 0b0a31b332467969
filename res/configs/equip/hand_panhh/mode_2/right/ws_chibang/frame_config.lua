local root = {
	plistName = "xianxi/ws_chibang_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_right_2_01.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_02.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_03.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_04.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_05.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_06.png",
			posX = 192.46,
			posY = 27.72,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_07.png",
			posX = 216.92,
			posY = 35.44,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_08.png",
			posX = 241.38,
			posY = 43.16,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_09.png",
			posX = 265.84,
			posY = 50.88,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_10.png",
			posX = 168.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root