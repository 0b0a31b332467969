local root = {
	plistName = "xianxi/ws_chibang_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_left_2_01.png",
			posX = -176.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_02.png",
			posX = -176.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_03.png",
			posX = -176.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_04.png",
			posX = -189.86,
			posY = 13.94,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_05.png",
			posX = -203.72,
			posY = 7.88,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_06.png",
			posX = -217.58,
			posY = 1.82,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_07.png",
			posX = -231.44,
			posY = -4.24,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_left_2_08.png",
			posX = -176.00,
			posY = 20.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root