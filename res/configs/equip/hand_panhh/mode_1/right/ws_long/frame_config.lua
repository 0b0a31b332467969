local root = {
	plistName = "xianxi/ws_long_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_right_1_01.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_02.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_03.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_04.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_05.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_06.png",
			posX = 324.37,
			posY = 63.16,
			scale = 1.02,
			rotation = 0.00
		}
	}
}
return root