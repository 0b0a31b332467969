local root = {
	plistName = "xianxi/ws_chibang_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_right_2_01.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_02.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_03.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_04.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_05.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_06.png",
			posX = 199.73,
			posY = 18.81,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_07.png",
			posX = 221.46,
			posY = 25.62,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_08.png",
			posX = 243.19,
			posY = 32.43,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_09.png",
			posX = 264.92,
			posY = 39.24,
			scale = 0.95,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_10.png",
			posX = 178.00,
			posY = 12.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root