local root = {
	plistName = "xianxi/ws_chibang_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_chibang_xianxi_bottom_2_01.png",
			posX = 6.00,
			posY = -65.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_02.png",
			posX = 6.00,
			posY = -65.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_03.png",
			posX = 6.00,
			posY = -65.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_04.png",
			posX = 6.00,
			posY = -65.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_05.png",
			posX = 15.74,
			posY = -84.42,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_06.png",
			posX = 25.48,
			posY = -103.84,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_07.png",
			posX = 35.22,
			posY = -123.26,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "ws_chibang_xianxi_bottom_2_08.png",
			posX = 6.00,
			posY = -65.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root