local root = {
	plistName = "xianxi/ws_chibang_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_right_2_01.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_02.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_03.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_04.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_05.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_06.png",
			posX = 200.72,
			posY = 25.14,
			scale = 1.07,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_07.png",
			posX = 226.44,
			posY = 33.28,
			scale = 1.09,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_08.png",
			posX = 252.16,
			posY = 41.42,
			scale = 1.11,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_09.png",
			posX = 277.88,
			posY = 49.56,
			scale = 1.13,
			rotation = -8.00
		},
		{
			frameName = "ws_chibang_xianxi_right_2_10.png",
			posX = 175.00,
			posY = 17.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root