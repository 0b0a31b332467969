local root = {
	plistName = "xianxi/jz_lanbs_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_right_1_01.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_02.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_03.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_04.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_05.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_06.png",
			posX = 95.19,
			posY = 12.91,
			scale = 0.96,
			rotation = 10.00
		}
	}
}
return root